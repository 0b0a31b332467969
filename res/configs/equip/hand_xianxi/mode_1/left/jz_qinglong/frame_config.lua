local root = {
	plistName = "xianxi/jz_ql_xianxi_left_1.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_left_1_01.png",
			posX = 35.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_1_02.png",
			posX = 35.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_1_03.png",
			posX = 35.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root