local root = {
	plistName = "default/jz_ql_default_left_2.plist",
	frames = {
		{
			frameName = "jz_ql_default_left_2_01.png",
			posX = 32.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_2_02.png",
			posX = 32.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_2_03.png",
			posX = 32.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_2_04.png",
			posX = 23.39,
			posY = -30.99,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_2_05.png",
			posX = 30.43,
			posY = -34.71,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_2_06.png",
			posX = 5.17,
			posY = -43.97,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_2_07.png",
			posX = -3.94,
			posY = -50.46,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_2_08.png",
			posX = 32.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root