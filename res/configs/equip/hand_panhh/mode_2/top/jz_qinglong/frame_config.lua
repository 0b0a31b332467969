local root = {
	plistName = "xianxi/jz_ql_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_top_2_01.png",
			posX = 25.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_02.png",
			posX = 25.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_03.png",
			posX = 25.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_04.png",
			posX = 25.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_05.png",
			posX = 17.61,
			posY = -30.65,
			scale = 1.10,
			rotation = 2.12
		},
		{
			frameName = "jz_ql_xianxi_top_2_06.png",
			posX = 9.72,
			posY = -16.80,
			scale = 1.10,
			rotation = 4.24
		},
		{
			frameName = "jz_ql_xianxi_top_2_07.png",
			posX = 1.83,
			posY = -2.95,
			scale = 1.10,
			rotation = 6.36
		},
		{
			frameName = "jz_ql_xianxi_top_2_08.png",
			posX = 25.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root