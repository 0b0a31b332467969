local root = {
	plistName = "panhh/h_panhh_top_2.plist",
	delay = 0.05,
	width = 290.00,
	height = 180.00,
	frames = {
		{
			frameName = "h_panhh_top_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_top_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_top_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_top_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_top_2_05.png",
			posX = -8.48,
			posY = 14.84,
			scale = 1.02,
			rotation = 2.12
		},
		{
			frameName = "h_panhh_top_2_06.png",
			posX = -16.96,
			posY = 29.68,
			scale = 1.04,
			rotation = 4.24
		},
		{
			frameName = "h_panhh_top_2_07.png",
			posX = -25.44,
			posY = 44.52,
			scale = 1.06,
			rotation = 6.36
		},
		{
			frameName = "h_panhh_top_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root