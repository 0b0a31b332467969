local root = {
	plistName = "panhh/h_panhh_bottom_1.plist",
	delay = 0.05,
	width = 372.00,
	height = 336.00,
	frames = {
		{
			frameName = "h_panhh_bottom_1_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_05.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_06.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_07.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_panhh_bottom_1_09.png",
			posX = 37.91,
			posY = -50.04,
			scale = 1.13,
			rotation = 6.00
		}
	}
}
return root