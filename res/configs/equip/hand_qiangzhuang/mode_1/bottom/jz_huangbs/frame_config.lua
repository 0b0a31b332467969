local root = {
	plistName = "xianxi/jz_huangbs_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_bottom_1_01.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_02.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_03.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_04.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_05.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_06.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_07.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_08.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_1_09.png",
			posX = 5.96,
			posY = 14.14,
			scale = 0.98,
			rotation = 10.00
		}
	}
}
return root