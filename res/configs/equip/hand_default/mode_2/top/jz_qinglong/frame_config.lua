local root = {
	plistName = "default/jz_ql_default_top_2.plist",
	frames = {
		{
			frameName = "jz_ql_default_top_2_01.png",
			posX = 29.50,
			posY = -49.50,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_top_2_02.png",
			posX = 29.50,
			posY = -49.50,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_top_2_03.png",
			posX = 29.50,
			posY = -49.50,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_top_2_04.png",
			posX = 29.50,
			posY = -49.50,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_default_top_2_05.png",
			posX = 22.09,
			posY = -36.49,
			scale = 0.90,
			rotation = 2.00
		},
		{
			frameName = "jz_ql_default_top_2_06.png",
			posX = 14.68,
			posY = -23.48,
			scale = 0.85,
			rotation = 4.00
		},
		{
			frameName = "jz_ql_default_top_2_07.png",
			posX = 7.27,
			posY = -10.47,
			scale = 0.90,
			rotation = 6.00
		},
		{
			frameName = "jz_ql_default_top_2_08.png",
			posX = 29.50,
			posY = -49.50,
			scale = 0.85,
			rotation = 0.00
		}
	}
}
return root