local root = {
	plistName = "xianxi/jz_huangbs_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_right_1_01.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_1_02.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_1_03.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_1_04.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_1_05.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_1_06.png",
			posX = 99.04,
			posY = 27.64,
			scale = 1.02,
			rotation = 0.00
		}
	}
}
return root