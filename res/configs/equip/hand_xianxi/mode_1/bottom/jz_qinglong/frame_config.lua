local root = {
	plistName = "xianxi/jz_ql_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_bottom_1_01.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_02.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_03.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_04.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_05.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_06.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_07.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_08.png",
			posX = -22.50,
			posY = 52.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_1_09.png",
			posX = 14.23,
			posY = 6.18,
			scale = 1.19,
			rotation = 10.00
		}
	}
}
return root