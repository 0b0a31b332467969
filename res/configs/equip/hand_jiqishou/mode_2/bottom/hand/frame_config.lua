local root = {
	plistName = "jiqishou/h_jiqishou_bottom_2.plist",
	delay = 0.05,
	width = 360.00,
	height = 332.00,
	frames = {
		{
			frameName = "h_jiqishou_bottom_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_bottom_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_bottom_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_bottom_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_bottom_2_05.png",
			posX = 10.62,
			posY = -20.06,
			scale = 1.02,
			rotation = 2.36
		},
		{
			frameName = "h_jiqishou_bottom_2_06.png",
			posX = 21.24,
			posY = -40.12,
			scale = 1.04,
			rotation = 4.72
		},
		{
			frameName = "h_jiqishou_bottom_2_07.png",
			posX = 31.86,
			posY = -60.18,
			scale = 1.06,
			rotation = 7.08
		},
		{
			frameName = "h_jiqishou_bottom_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root