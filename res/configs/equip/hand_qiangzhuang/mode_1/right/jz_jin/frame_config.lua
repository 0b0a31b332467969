local root = {
	plistName = "xianxi/jz_jin_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_right_1_01.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_02.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_03.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_04.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_05.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_06.png",
			posX = 100.09,
			posY = 8.00,
			scale = 0.96,
			rotation = 10.00
		}
	}
}
return root