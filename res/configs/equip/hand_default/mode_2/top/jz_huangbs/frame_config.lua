local root = {
	plistName = "default/jz_huangbs_default_top_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_default_top_2_01.png",
			posX = 25.00,
			posY = -45.00,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_top_2_02.png",
			posX = 25.00,
			posY = -45.00,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_top_2_03.png",
			posX = 25.00,
			posY = -45.00,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_top_2_04.png",
			posX = 25.00,
			posY = -45.00,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_default_top_2_05.png",
			posX = 17.50,
			posY = -31.90,
			scale = 0.90,
			rotation = 2.00
		},
		{
			frameName = "jz_huangbs_default_top_2_06.png",
			posX = 10.00,
			posY = -18.80,
			scale = 0.85,
			rotation = 4.00
		},
		{
			frameName = "jz_huangbs_default_top_2_07.png",
			posX = 2.50,
			posY = -5.70,
			scale = 0.90,
			rotation = 6.00
		},
		{
			frameName = "jz_huangbs_default_top_2_08.png",
			posX = 25.00,
			posY = -45.00,
			scale = 0.85,
			rotation = 0.00
		}
	}
}
return root