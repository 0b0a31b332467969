local root = {
	plistName = "xianxi/jz_ql_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_top_2_01.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_02.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_03.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_04.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_05.png",
			posX = 24.13,
			posY = -32.81,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_06.png",
			posX = 15.76,
			posY = -18.12,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_07.png",
			posX = 7.39,
			posY = -3.43,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_08.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root