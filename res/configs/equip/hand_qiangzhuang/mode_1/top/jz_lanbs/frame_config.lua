local root = {
	plistName = "xianxi/jz_lanbs_xianxi_top_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_top_1_01.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_1_02.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_1_03.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root