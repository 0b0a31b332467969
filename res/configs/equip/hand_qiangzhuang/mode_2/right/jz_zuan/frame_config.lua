local root = {
	plistName = "xianxi/jz_zuan_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_right_2_01.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_02.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_03.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_04.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_05.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_06.png",
			posX = -1.21,
			posY = -19.95,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_07.png",
			posX = 16.58,
			posY = -13.90,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_08.png",
			posX = 34.37,
			posY = -7.85,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_09.png",
			posX = 52.16,
			posY = -1.80,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_right_2_10.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root