local root = {
	plistName = "default/jz_huangbs_default_bottom_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_huangbs_default_bottom_1_01.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_02.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_03.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_04.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_05.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_06.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_07.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_08.png",
			posX = -30.00,
			posY = 55.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_bottom_1_09.png",
			posX = 2.16,
			posY = 14.39,
			scale = 1.12,
			rotation = 6.00
		}
	}
}
return root