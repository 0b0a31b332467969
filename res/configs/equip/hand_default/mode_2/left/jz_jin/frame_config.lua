local root = {
	plistName = "default/jz_jin_default_left_2.plist",
	frames = {
		{
			frameName = "jz_jin_default_left_2_01.png",
			posX = 34.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_2_02.png",
			posX = 34.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_2_03.png",
			posX = 34.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_2_04.png",
			posX = 24.92,
			posY = -32.52,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_2_05.png",
			posX = 31.99,
			posY = -36.27,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_2_06.png",
			posX = 6.76,
			posY = -45.56,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_2_07.png",
			posX = -2.32,
			posY = -52.08,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_left_2_08.png",
			posX = 34.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root