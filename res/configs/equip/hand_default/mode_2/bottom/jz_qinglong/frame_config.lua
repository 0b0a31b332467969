local root = {
	plistName = "default/jz_ql_default_bottom_2.plist",
	frames = {
		{
			frameName = "jz_ql_default_bottom_2_01.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_2_02.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_2_03.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_2_04.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_2_05.png",
			posX = -17.01,
			posY = 34.51,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "jz_ql_default_bottom_2_06.png",
			posX = -8.52,
			posY = 18.52,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "jz_ql_default_bottom_2_07.png",
			posX = -0.03,
			posY = 2.53,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "jz_ql_default_bottom_2_08.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root