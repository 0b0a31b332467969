local root = {
	plistName = "xianxi/jz_zuan_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_bottom_1_01.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_02.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_03.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_04.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_05.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_06.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_07.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_08.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_1_09.png",
			posX = 3.40,
			posY = 13.72,
			scale = 1.04,
			rotation = 6.00
		}
	}
}
return root