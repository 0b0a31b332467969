local root = {
	plistName = "xianxi/jz_zuan_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_bottom_2_01.png",
			posX = -21.00,
			posY = 49.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_02.png",
			posX = -21.00,
			posY = 49.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_03.png",
			posX = -21.00,
			posY = 49.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_04.png",
			posX = -21.00,
			posY = 49.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_05.png",
			posX = -13.17,
			posY = 34.23,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_06.png",
			posX = -5.34,
			posY = 19.46,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_07.png",
			posX = 2.49,
			posY = 4.69,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_08.png",
			posX = -21.00,
			posY = 49.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root