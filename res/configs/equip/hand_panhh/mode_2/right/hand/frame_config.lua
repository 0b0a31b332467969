local root = {
	plistName = "panhh/h_panhh_right_2.plist",
	delay = 0.05,
	width = 630.00,
	height = 330.00,
	frames = {
		{
			frameName = "h_panhh_right_2_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_06.png",
			posX = 84.26,
			posY = 7.42,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_07.png",
			posX = 106.52,
			posY = 14.84,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_08.png",
			posX = 128.78,
			posY = 22.26,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_09.png",
			posX = 151.04,
			posY = 29.68,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_right_2_10.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root