local root = {
	plistName = "default/h_default_right_1.plist",
	delay = 0.05,
	width = 644.00,
	height = 312.00,
	frames = {
		{
			frameName = "h_default_right_1_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_1_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_1_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_1_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_1_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_1_06.png",
			posX = 194.96,
			posY = 42.30,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root