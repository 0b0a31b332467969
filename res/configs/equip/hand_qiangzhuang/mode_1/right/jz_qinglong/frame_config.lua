local root = {
	plistName = "xianxi/jz_ql_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_right_1_01.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_02.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_03.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_04.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_05.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_06.png",
			posX = 98.45,
			posY = 9.64,
			scale = 0.96,
			rotation = 10.00
		}
	}
}
return root