local root = {
	plistName = "default/jz_ql_default_left_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_ql_default_left_1_01.png",
			posX = 32.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_1_02.png",
			posX = 32.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_left_1_03.png",
			posX = 32.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root