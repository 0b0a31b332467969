local root = {
	plistName = "default/jz_huangbs_default_left_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_default_left_2_01.png",
			posX = 28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_left_2_02.png",
			posX = 28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_left_2_03.png",
			posX = 28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_left_2_04.png",
			posX = 18.80,
			posY = -26.40,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_left_2_05.png",
			posX = 25.75,
			posY = -30.03,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_left_2_06.png",
			posX = 0.40,
			posY = -39.20,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_left_2_07.png",
			posX = -8.80,
			posY = -45.60,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_left_2_08.png",
			posX = 28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root