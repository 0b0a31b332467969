local root = {
	plistName = "panhh/h_panhh_left_2.plist",
	delay = 0.05,
	width = 578.00,
	height = 272.00,
	frames = {
		{
			frameName = "h_panhh_left_2_01.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_left_2_02.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_left_2_03.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_left_2_04.png",
			posX = -73.66,
			posY = -6.36,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_left_2_05.png",
			posX = -85.32,
			posY = -12.72,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_left_2_06.png",
			posX = -96.98,
			posY = -19.08,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_left_2_07.png",
			posX = -108.64,
			posY = -25.44,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_left_2_08.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root