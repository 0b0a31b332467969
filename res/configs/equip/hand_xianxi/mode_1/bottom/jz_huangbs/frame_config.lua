local root = {
	plistName = "xianxi/jz_huangbs_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_bottom_1_01.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_02.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_03.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_04.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_05.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_06.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_07.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_08.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_09.png",
			posX = 9.15,
			posY = 11.27,
			scale = 1.19,
			rotation = 10.00
		}
	}
}
return root