local root = {
	plistName = "jiqishou/h_jiqishou_right_1.plist",
	delay = 0.05,
	width = 644.00,
	height = 312.00,
	frames = {
		{
			frameName = "h_jiqishou_right_1_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_right_1_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_right_1_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_right_1_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_right_1_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_jiqishou_right_1_06.png",
			posX = 218.89,
			posY = 49.91,
			scale = 1.12,
			rotation = 0.00
		}
	}
}
return root