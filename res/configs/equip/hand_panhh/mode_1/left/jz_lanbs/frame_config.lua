local root = {
	plistName = "xianxi/jz_lanbs_xianxi_left_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_left_1_01.png",
			posX = 25.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_1_02.png",
			posX = 25.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_1_03.png",
			posX = 25.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root