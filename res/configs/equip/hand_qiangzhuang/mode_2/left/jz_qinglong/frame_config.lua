local root = {
	plistName = "xianxi/jz_ql_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_left_2_01.png",
			posX = 38.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_02.png",
			posX = 38.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_03.png",
			posX = 38.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_04.png",
			posX = 30.16,
			posY = -33.57,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_05.png",
			posX = 21.82,
			posY = -39.64,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_06.png",
			posX = 13.48,
			posY = -45.71,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_07.png",
			posX = 5.14,
			posY = -51.78,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_08.png",
			posX = 38.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root