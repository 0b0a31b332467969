local root = {
	plistName = "default/jz_jin_default_right_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_jin_default_right_1_01.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_1_02.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_1_03.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_1_04.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_1_05.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_1_06.png",
			posX = 102.56,
			posY = 13.70,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root