local root = {
	plistName = "default/jz_ql_default_right_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_ql_default_right_1_01.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_1_02.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_1_03.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_1_04.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_1_05.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_1_06.png",
			posX = 100.91,
			posY = 15.35,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root