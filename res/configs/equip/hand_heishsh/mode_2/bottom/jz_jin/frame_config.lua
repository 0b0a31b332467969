local root = {
	plistName = "default/jz_jin_default_bottom_2.plist",
	frames = {
		{
			frameName = "jz_jin_default_bottom_2_01.png",
			posX = -24.00,
			posY = 49.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_bottom_2_02.png",
			posX = -24.00,
			posY = 49.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_bottom_2_03.png",
			posX = -24.00,
			posY = 49.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_bottom_2_04.png",
			posX = -24.00,
			posY = 49.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_bottom_2_05.png",
			posX = -15.48,
			posY = 32.98,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "jz_jin_default_bottom_2_06.png",
			posX = -6.96,
			posY = 16.96,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "jz_jin_default_bottom_2_07.png",
			posX = 1.56,
			posY = 0.94,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "jz_jin_default_bottom_2_08.png",
			posX = -24.00,
			posY = 49.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root