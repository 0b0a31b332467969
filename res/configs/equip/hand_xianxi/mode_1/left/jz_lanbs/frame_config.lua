local root = {
	plistName = "xianxi/jz_lanbs_xianxi_left_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_left_1_01.png",
			posX = 32.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_1_02.png",
			posX = 32.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_1_03.png",
			posX = 32.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root