local root = {
	plistName = "jiqishou/h_jiqishou_left_2.plist",
	delay = 0.05,
	width = 578.00,
	height = 300.00,
	frames = {
		{
			frameName = "h_jiqishou_left_2_01.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_left_2_02.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_left_2_03.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_left_2_04.png",
			posX = -74.98,
			posY = -7.08,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_left_2_05.png",
			posX = -87.96,
			posY = -14.16,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_left_2_06.png",
			posX = -100.94,
			posY = -21.24,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_left_2_07.png",
			posX = -113.92,
			posY = -28.32,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_left_2_08.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root