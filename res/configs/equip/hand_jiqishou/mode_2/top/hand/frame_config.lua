local root = {
	plistName = "jiqishou/h_jiqishou_top_2.plist",
	delay = 0.05,
	width = 290.00,
	height = 180.00,
	frames = {
		{
			frameName = "h_jiqishou_top_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_top_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_top_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_top_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_top_2_05.png",
			posX = -9.44,
			posY = 16.52,
			scale = 1.02,
			rotation = 2.36
		},
		{
			frameName = "h_jiqishou_top_2_06.png",
			posX = -18.88,
			posY = 33.04,
			scale = 1.04,
			rotation = 4.72
		},
		{
			frameName = "h_jiqishou_top_2_07.png",
			posX = -28.32,
			posY = 49.56,
			scale = 1.06,
			rotation = 7.08
		},
		{
			frameName = "h_jiqishou_top_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root