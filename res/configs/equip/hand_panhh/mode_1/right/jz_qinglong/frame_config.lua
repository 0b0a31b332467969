local root = {
	plistName = "xianxi/jz_ql_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_right_1_01.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_02.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_03.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_04.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_05.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_1_06.png",
			posX = 104.03,
			posY = 22.64,
			scale = 1.02,
			rotation = 0.00
		}
	}
}
return root