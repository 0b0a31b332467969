local root = {
	plistName = "default/jz_huangbs_default_right_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_default_right_2_01.png",
			posX = -28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_02.png",
			posX = -28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_03.png",
			posX = -28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_04.png",
			posX = -28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_05.png",
			posX = -28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_06.png",
			posX = -8.80,
			posY = -13.40,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_07.png",
			posX = 10.40,
			posY = -6.80,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_08.png",
			posX = 29.60,
			posY = -0.20,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_09.png",
			posX = 48.80,
			posY = 6.40,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_right_2_10.png",
			posX = -28.00,
			posY = -20.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root