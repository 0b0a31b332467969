local root = {
	plistName = "xianxi/jz_jin_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_right_1_01.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_02.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_03.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_04.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_05.png",
			posX = -26.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_1_06.png",
			posX = 105.70,
			posY = 20.98,
			scale = 1.02,
			rotation = 0.00
		}
	}
}
return root