local root = {
	plistName = "xianxi/jz_huangbs_xianxi_top_1.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_top_1_01.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_1_02.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_1_03.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root