local root = {
	plistName = "xianxi/jz_lanbs_xianxi_left_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_left_1_01.png",
			posX = 35.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_1_02.png",
			posX = 35.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_1_03.png",
			posX = 35.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root