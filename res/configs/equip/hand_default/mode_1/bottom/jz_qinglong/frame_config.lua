local root = {
	plistName = "default/jz_ql_default_bottom_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_ql_default_bottom_1_01.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_02.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_03.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_04.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_05.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_06.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_07.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_08.png",
			posX = -25.50,
			posY = 50.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_bottom_1_09.png",
			posX = 7.20,
			posY = 9.35,
			scale = 1.12,
			rotation = 6.00
		}
	}
}
return root