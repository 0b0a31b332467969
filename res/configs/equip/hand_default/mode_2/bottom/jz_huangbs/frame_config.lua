local root = {
	plistName = "default/jz_huangbs_default_bottom_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_default_bottom_2_01.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_2_02.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_2_03.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_2_04.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_2_05.png",
			posX = -21.60,
			posY = 39.10,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "jz_huangbs_default_bottom_2_06.png",
			posX = -13.20,
			posY = 23.20,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "jz_huangbs_default_bottom_2_07.png",
			posX = -4.80,
			posY = 7.30,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "jz_huangbs_default_bottom_2_08.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root