local root = {
	plistName = "xianxi/jz_jin_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_right_1_01.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_02.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_03.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_04.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_05.png",
			posX = -19.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_06.png",
			posX = 120.68,
			posY = 20.52,
			scale = 1.17,
			rotation = 10.00
		}
	}
}
return root