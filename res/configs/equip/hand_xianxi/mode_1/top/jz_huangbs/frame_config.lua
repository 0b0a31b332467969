local root = {
	plistName = "xianxi/jz_huangbs_xianxi_top_1.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_top_1_01.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_1_02.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_1_03.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root