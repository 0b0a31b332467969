local root = {
	plistName = "default/jz_ql_default_right_2.plist",
	frames = {
		{
			frameName = "jz_ql_default_right_2_01.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_02.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_03.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_04.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_05.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_06.png",
			posX = -4.21,
			posY = -17.99,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_07.png",
			posX = 15.08,
			posY = -11.48,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_08.png",
			posX = 34.37,
			posY = -4.97,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_09.png",
			posX = 53.66,
			posY = 1.54,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_right_2_10.png",
			posX = -23.50,
			posY = -24.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root