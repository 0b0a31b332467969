local root = {
	plistName = "default/jz_jin_default_right_2.plist",
	frames = {
		{
			frameName = "jz_jin_default_right_2_01.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_02.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_03.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_04.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_05.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_06.png",
			posX = -2.68,
			posY = -19.52,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_07.png",
			posX = 16.64,
			posY = -13.04,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_08.png",
			posX = 35.96,
			posY = -6.56,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_09.png",
			posX = 55.28,
			posY = -0.08,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_default_right_2_10.png",
			posX = -22.00,
			posY = -26.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root