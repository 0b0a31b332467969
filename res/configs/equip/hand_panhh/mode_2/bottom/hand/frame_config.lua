local root = {
	plistName = "panhh/h_panhh_bottom_2.plist",
	delay = 0.05,
	width = 254.00,
	height = 332.00,
	frames = {
		{
			frameName = "h_panhh_bottom_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_2_05.png",
			posX = 9.54,
			posY = -18.02,
			scale = 1.02,
			rotation = 2.12
		},
		{
			frameName = "h_panhh_bottom_2_06.png",
			posX = 19.08,
			posY = -36.04,
			scale = 1.04,
			rotation = 4.24
		},
		{
			frameName = "h_panhh_bottom_2_07.png",
			posX = 28.62,
			posY = -54.06,
			scale = 1.06,
			rotation = 6.36
		},
		{
			frameName = "h_panhh_bottom_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root