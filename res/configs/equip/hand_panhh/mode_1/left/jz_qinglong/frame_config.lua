local root = {
	plistName = "xianxi/jz_ql_xianxi_left_1.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_left_1_01.png",
			posX = 28.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_1_02.png",
			posX = 28.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_1_03.png",
			posX = 28.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root