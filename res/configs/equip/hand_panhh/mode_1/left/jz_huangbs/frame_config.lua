local root = {
	plistName = "xianxi/jz_huangbs_xianxi_left_1.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_left_1_01.png",
			posX = 24.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_1_02.png",
			posX = 24.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_1_03.png",
			posX = 24.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root