local root = {
	plistName = "xianxi/jz_ql_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_right_1_01.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_02.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_03.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_04.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_05.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_06.png",
			posX = 119.01,
			posY = 22.18,
			scale = 1.17,
			rotation = 10.00
		}
	}
}
return root