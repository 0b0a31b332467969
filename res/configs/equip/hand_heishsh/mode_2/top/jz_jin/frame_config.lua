local root = {
	plistName = "default/jz_jin_default_top_2.plist",
	frames = {
		{
			frameName = "jz_jin_default_top_2_01.png",
			posX = 31.00,
			posY = -51.00,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_top_2_02.png",
			posX = 31.00,
			posY = -51.00,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_top_2_03.png",
			posX = 31.00,
			posY = -51.00,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_top_2_04.png",
			posX = 31.00,
			posY = -51.00,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_top_2_05.png",
			posX = 23.62,
			posY = -38.02,
			scale = 0.90,
			rotation = 2.00
		},
		{
			frameName = "jz_jin_default_top_2_06.png",
			posX = 16.24,
			posY = -25.04,
			scale = 0.85,
			rotation = 4.00
		},
		{
			frameName = "jz_jin_default_top_2_07.png",
			posX = 8.86,
			posY = -12.06,
			scale = 0.90,
			rotation = 6.00
		},
		{
			frameName = "jz_jin_default_top_2_08.png",
			posX = 31.00,
			posY = -51.00,
			scale = 0.85,
			rotation = 0.00
		}
	}
}
return root