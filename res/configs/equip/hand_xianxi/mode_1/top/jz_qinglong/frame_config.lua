local root = {
	plistName = "xianxi/jz_ql_xianxi_top_1.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_top_1_01.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_1_02.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_1_03.png",
			posX = 32.50,
			posY = -47.50,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root