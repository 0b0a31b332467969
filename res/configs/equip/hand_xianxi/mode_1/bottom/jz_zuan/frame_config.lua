local root = {
	plistName = "xianxi/jz_zuan_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_bottom_1_01.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_02.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_03.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_04.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_05.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_06.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_07.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_08.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_09.png",
			posX = 12.54,
			posY = 7.88,
			scale = 1.19,
			rotation = 10.00
		}
	}
}
return root