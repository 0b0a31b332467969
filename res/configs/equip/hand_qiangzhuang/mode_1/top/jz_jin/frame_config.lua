local root = {
	plistName = "xianxi/jz_jin_xianxi_top_1.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_top_1_01.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_1_02.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_1_03.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root